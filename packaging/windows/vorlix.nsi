; The Windows installer: vorlix.exe and vorlix-cli.exe for the current user (no administrator rights),
; the IEEE registry the MAC vendor lookup reads in the folder ieee-data beside them, a Start-menu entry
; and an uninstaller listed in Windows' installed programs. scripts/package-windows builds it with
; makensis, giving VERSION, STAGE (the folder of the files to install) and OUTFILE.
Unicode true
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh

!define PRODUCT "Vorlix"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorlix"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vorlix"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!ifdef ICON
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\vorlix.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} ${VERSION} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "见 LICENSE"

Section "Vorlix"
    SetOutPath "$INSTDIR\ieee-data"
    File "${STAGE}\ieee-data\oui.csv"
    File "${STAGE}\ieee-data\mam.csv"
    File "${STAGE}\ieee-data\oui36.csv"
    File "${STAGE}\ieee-data\iab.csv"
    File "${STAGE}\ieee-data\copyright.txt"
    ; The programs' folder is the working folder of the shortcuts made below.
    SetOutPath "$INSTDIR"
    File "${STAGE}\vorlix.exe"
    File "${STAGE}\vorlix-cli.exe"
    File "${STAGE}\README.md"
    File "${STAGE}\LICENSE"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateDirectory "$SMPROGRAMS\Vorlix"
    CreateShortcut "$SMPROGRAMS\Vorlix\Vorlix.lnk" "$INSTDIR\vorlix.exe"
    CreateShortcut "$SMPROGRAMS\Vorlix\卸载 Vorlix.lnk" "$INSTDIR\uninstall.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vorlix.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The settings and form files in %APPDATA%\vorlix are the user's and stay.
Section "Uninstall"
    Delete "$INSTDIR\vorlix.exe"
    Delete "$INSTDIR\vorlix-cli.exe"
    Delete "$INSTDIR\README.md"
    Delete "$INSTDIR\LICENSE"
    Delete "$INSTDIR\ieee-data\oui.csv"
    Delete "$INSTDIR\ieee-data\mam.csv"
    Delete "$INSTDIR\ieee-data\oui36.csv"
    Delete "$INSTDIR\ieee-data\iab.csv"
    Delete "$INSTDIR\ieee-data\copyright.txt"
    RMDir "$INSTDIR\ieee-data"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Vorlix\Vorlix.lnk"
    Delete "$SMPROGRAMS\Vorlix\卸载 Vorlix.lnk"
    RMDir "$SMPROGRAMS\Vorlix"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
