# Run by cmake --install of a Windows build (cmake/windows_package.cmake): copies the DLLs
# the program and its plugins load beside the program. A DLL that is neither found nor
# Windows' own fails the install, rather than leaving a folder that does not start.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${ostravane_objdump}")
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${ostravane_program}"
  MODULES ${ostravane_plugins}
  DIRECTORIES ${ostravane_dll_dirs}
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
if(conflicting_FILENAMES)
  message(FATAL_ERROR "DLLs found in more than one place: ${conflicting_FILENAMES}")
endif()
# Windows' own DLLs (kernel32, user32, …) are on every Windows and are not shipped; the
# Qt and MinGW ones must have been found.
foreach(name IN LISTS unresolved)
  if(name MATCHES "^(Qt6|lib)")
    message(FATAL_ERROR "The program needs ${name}, which is in none of: ${ostravane_dll_dirs}")
  endif()
endforeach()
file(INSTALL ${found} DESTINATION "${CMAKE_INSTALL_PREFIX}" FOLLOW_SYMLINK_CHAIN)

# cmake --install --strip strips the program; the copied DLLs and plugins are stripped of
# their symbols too, which halves the download.
if(CMAKE_INSTALL_DO_STRIP AND ostravane_strip)
  file(GLOB_RECURSE dlls "${CMAKE_INSTALL_PREFIX}/*.dll")
  foreach(dll IN LISTS dlls)
    execute_process(COMMAND "${ostravane_strip}" --strip-unneeded "${dll}" RESULT_VARIABLE stripped)
    if(NOT stripped EQUAL 0)
      message(FATAL_ERROR "Could not strip ${dll}")
    endif()
  endforeach()
endif()
