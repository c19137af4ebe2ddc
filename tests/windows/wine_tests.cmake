# The tests of a Windows build run under Wine (CMAKE_CROSSCOMPILING_EMULATOR, set by the
# toolchain file), on the X server scripts/test-windows starts. Each test program gets a
# Wine prefix of its own, a fresh copy of one made once for the build: its %APPDATA%
# (kept work, settings) and registry are its own, as the XDG folders are on Linux.
set(ostravane_wine_dir ${PROJECT_BINARY_DIR}/wine)
add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_LIST_DIR}/make_prefix.sh ${ostravane_wine_dir}/template)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 180)

# Wine finds a program's DLLs beside it: the Qt and MinGW ones are copied beside the test
# programs (tests/) and the editor they start (the build's top).
include(${PROJECT_SOURCE_DIR}/cmake/mingw_runtime.cmake)
ostravane_mingw_runtime_dlls(mingw_dlls)
set(qt_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets> $<TARGET_FILE:Qt6::Test>)
add_custom_target(wine_test_dlls ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} ${mingw_dlls} ${PROJECT_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${qt_dlls} ${mingw_dlls} ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Copying the Qt and MinGW DLLs beside the test programs"
  VERBATIM)

# Qt looks for its plugins relative to Qt6Core.dll, and the copies beside the test
# programs have none there: the platform plugins are taken from the Qt they were built with.
# The offscreen platform finds its fonts in one folder (Qt's FreeType font database).
# With no console, a Windows Qt sends the test log and its warnings to the debugger's
# output, which nobody reads under Wine: they are sent to stdout and stderr instead.
set(ostravane_wine_environment
  WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= QT_FORCE_STDERR_LOGGING=1
  QT_PLUGIN_PATH=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}
  QT_QPA_FONTDIR=/usr/share/fonts/truetype/wqy)

# Gives the test its own fresh Wine prefix before it runs.
function(ostravane_wine_test_environment name)
  set(prefix ${ostravane_wine_dir}/${name})
  add_test(NAME ${name}_fresh_data
    COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copy_prefix.sh ${ostravane_wine_dir}/template ${prefix})
  set_tests_properties(${name}_fresh_data PROPERTIES FIXTURES_SETUP ${name}_data FIXTURES_REQUIRED wine_prefix)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT WINEPREFIX=${prefix} ${ostravane_wine_environment})
endfunction()
