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

# The resource (the manifest) is compiled once and linked into every Windows program that shows windows.
set(VORLIX_WIN_RESOURCE ${CMAKE_SOURCE_DIR}/src/win/vorlix.rc)
set_source_files_properties(${VORLIX_WIN_RESOURCE} PROPERTIES OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/src/win/vorlix.manifest)

add_executable(vorlix WIN32 ${CMAKE_SOURCE_DIR}/src/win/main.cpp ${VORLIX_WIN_RESOURCE})
target_link_libraries(vorlix PRIVATE vorlix_win)
target_link_options(vorlix PRIVATE -municode)
