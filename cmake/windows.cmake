# The Win32 front end (src/win): a library of the window's parts, which the tests drive too, and
# vorlix.exe. Unicode API throughout; the manifest asks for the common controls 6 and per-monitor DPI.
enable_language(RC)
file(GLOB VORLIX_WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/win/*.cpp)
list(FILTER VORLIX_WIN_SOURCES EXCLUDE REGEX "/src/win/main\\.cpp$")
# The usage notices' threads are plain C++, shared with Linux; their GET is WinHTTP's (src/win/HttpGet.cpp).
list(APPEND VORLIX_WIN_SOURCES ${CMAKE_SOURCE_DIR}/src/app/Notices.cpp)
add_library(vorlix_win STATIC ${VORLIX_WIN_SOURCES})
target_include_directories(vorlix_win PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(vorlix_win PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
target_link_libraries(vorlix_win PUBLIC vorlix_core vorlix_version comctl32 comdlg32 shell32 gdi32 user32 winhttp)

# The program's icon, rendered from the same picture as the Linux icons, and its version resource.
find_program(VORLIX_RSVG_CONVERT rsvg-convert REQUIRED)
set(VORLIX_WIN_GENERATED ${CMAKE_BINARY_DIR}/generated/win)
set(VORLIX_ICON ${VORLIX_WIN_GENERATED}/vorlix.ico)
set(icon_svg ${CMAKE_SOURCE_DIR}/packaging/org.vorlix.Vorlix.svg)
set(icon_pictures)
set(icon_commands)
foreach(size 16 24 32 48 64 256)
    list(APPEND icon_pictures ${size}=${VORLIX_WIN_GENERATED}/icon-${size}.png)
    list(APPEND icon_commands COMMAND ${VORLIX_RSVG_CONVERT} --width ${size} --height ${size}
         --output ${VORLIX_WIN_GENERATED}/icon-${size}.png ${icon_svg})
endforeach()
add_custom_command(OUTPUT ${VORLIX_ICON}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${VORLIX_WIN_GENERATED} ${icon_commands}
                   COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/make-ico.sh ${VORLIX_ICON} ${icon_pictures}
                   DEPENDS ${icon_svg} ${CMAKE_SOURCE_DIR}/cmake/make-ico.sh
                   COMMENT "Rendering the Windows icon")
add_custom_target(vorlix_icon DEPENDS ${VORLIX_ICON})
configure_file(${CMAKE_SOURCE_DIR}/src/win/version.rc.in ${VORLIX_WIN_GENERATED}/version.rc @ONLY)
add_dependencies(vorlix_win vorlix_icon)
target_include_directories(vorlix_win PUBLIC ${VORLIX_WIN_GENERATED})

# The resource (the manifest, the icon, the version) is compiled once and linked into every Windows
# program that shows windows.
set(VORLIX_WIN_RESOURCE ${CMAKE_SOURCE_DIR}/src/win/vorlix.rc)
set_source_files_properties(${VORLIX_WIN_RESOURCE} PROPERTIES OBJECT_DEPENDS
                            "${CMAKE_SOURCE_DIR}/src/win/vorlix.manifest;${VORLIX_ICON};${VORLIX_WIN_GENERATED}/version.rc")
target_sources(vorlix-cli PRIVATE ${CMAKE_SOURCE_DIR}/src/win/vorlix-cli.rc)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/win/vorlix-cli.rc PROPERTIES OBJECT_DEPENDS
                            "${VORLIX_ICON};${VORLIX_WIN_GENERATED}/version.rc")
target_include_directories(vorlix-cli PRIVATE ${VORLIX_WIN_GENERATED})
add_dependencies(vorlix-cli vorlix_icon)

add_executable(vorlix WIN32 ${CMAKE_SOURCE_DIR}/src/win/main.cpp ${VORLIX_WIN_RESOURCE})
target_link_libraries(vorlix PRIVATE vorlix_win)
target_link_options(vorlix PRIVATE -municode)
