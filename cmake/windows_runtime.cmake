# Run by cmake --install of a Windows build (cmake/windows_package.cmake): copies the DLLs
# the program and its plugins load beside the program. A DLL that is neither found nor
# Windows' own fails the install, rather than leaving a folder that does not start.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${ostravane_objdump}")

# CMake looks a Windows import up by its name in lower case (Windows' names are
# case-blind), which a Linux file system does not find as Qt6Core.dll. Built on Linux, the
# folders are looked through a mirror of links named in lower case, and each DLL found is
# taken by its real name.
set(dll_dirs ${ostravane_dll_dirs})
if(NOT CMAKE_HOST_WIN32)
  set(mirror "${ostravane_build_dir}/dll-names")
  file(REMOVE_RECURSE "${mirror}")
  set(dll_dirs "")
  set(index 0)
  foreach(dir IN LISTS ostravane_dll_dirs)
    file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll" "${dir}/*.DLL")
    file(MAKE_DIRECTORY "${mirror}/${index}")
    foreach(dll IN LISTS dlls)
      get_filename_component(name "${dll}" NAME)
      string(TOLOWER "${name}" lower)
      file(CREATE_LINK "${dll}" "${mirror}/${index}/${lower}" SYMBOLIC)
    endforeach()
    list(APPEND dll_dirs "${mirror}/${index}")
    math(EXPR index "${index} + 1")
  endforeach()
endif()

file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${ostravane_program}"
  MODULES ${ostravane_plugins}
  DIRECTORIES ${dll_dirs}
  PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
  RESOLVED_DEPENDENCIES_VAR found
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
# A DLL found in more than one place (the test build keeps copies beside its programs)
# must be the same file everywhere.
foreach(name IN LISTS conflicting_FILENAMES)
  set(first_hash "")
  foreach(candidate IN LISTS conflicting_${name})
    file(SHA256 "${candidate}" hash)
    if(first_hash STREQUAL "")
      set(first_hash "${hash}")
      list(APPEND found "${candidate}")
    elseif(NOT hash STREQUAL first_hash)
      message(FATAL_ERROR "Different files of ${name}: ${conflicting_${name}}")
    endif()
  endforeach()
endforeach()
# Windows' own DLLs (kernel32, user32, …) are on every Windows and are not shipped; the
# Qt and MinGW ones must have been found.
foreach(name IN LISTS unresolved)
  if(name MATCHES "^(qt6|lib)")
    message(FATAL_ERROR "The program needs ${name}, which is in none of: ${ostravane_dll_dirs}")
  endif()
endforeach()
set(dlls "")
foreach(dll IN LISTS found)
  file(REAL_PATH "${dll}" real)
  list(APPEND dlls "${real}")
endforeach()
file(INSTALL ${dlls} DESTINATION "${CMAKE_INSTALL_PREFIX}")
if(mirror)
  file(REMOVE_RECURSE "${mirror}")
endif()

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
