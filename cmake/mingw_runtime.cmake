# The MinGW run-time DLLs every program of a MinGW build loads (libstdc++, libgcc,
# winpthread): where the compiler finds them in its library path (Debian's cross
# compilers), or beside the compiler (a MinGW on Windows itself).
function(ostravane_mingw_runtime_dlls out_var)
  get_filename_component(compiler_dir "${CMAKE_CXX_COMPILER}" DIRECTORY)
  set(dlls "")
  foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
      OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT (IS_ABSOLUTE "${dll_path}" AND EXISTS "${dll_path}"))
      set(dll_path "${compiler_dir}/${dll}")
    endif()
    if(NOT EXISTS "${dll_path}")
      message(FATAL_ERROR "The MinGW run-time ${dll} is neither in the compiler's library path nor beside it")
    endif()
    get_filename_component(dll_path "${dll_path}" REALPATH)
    list(APPEND dlls "${dll_path}")
  endforeach()
  set(${out_var} ${dlls} PARENT_SCOPE)
endfunction()
