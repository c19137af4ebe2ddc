# The tests of a Windows build run under Wine (CMAKE_CROSSCOMPILING_EMULATOR, set by the
# toolchain file), on the X server scripts/test-windows starts. Each test program gets a
# Wine prefix of its own, a fresh copy of one made once for the build: its %APPDATA%
# (kept work, settings) and registry are its own, as the XDG folders are on Linux.
set(ostravane_wine_dir ${PROJECT_BINARY_DIR}/wine)
add_test(NAME wine_prefix COMMAND ${CMAKE_CURRENT_LIST_DIR}/make_prefix.sh ${ostravane_wine_dir}/template)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 180)

# The offscreen platform finds its fonts in one folder (Qt's FreeType font database).
set(ostravane_wine_environment
  WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= QT_QPA_FONTDIR=/usr/share/fonts/truetype/wqy)

# Gives the test its own fresh Wine prefix before it runs.
function(ostravane_wine_test_environment name)
  set(prefix ${ostravane_wine_dir}/${name})
  add_test(NAME ${name}_fresh_data
    COMMAND ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/copy_prefix.sh ${ostravane_wine_dir}/template ${prefix})
  set_tests_properties(${name}_fresh_data PROPERTIES FIXTURES_SETUP ${name}_data FIXTURES_REQUIRED wine_prefix)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT WINEPREFIX=${prefix} ${ostravane_wine_environment})
endfunction()
