# The Windows program as a folder a user can run from anywhere: cmake --install puts
# ostravane-editor.exe at the prefix's top, beside it every DLL it loads (Qt's and the
# MinGW run-time's, found by reading the program's imports), and Qt's platform and style
# plugins under plugins/, where qt.conf points Qt. scripts/windows zips that folder and
# wraps it in an installer (packaging/windows/installer.nsi).
if(NOT WIN32)
  return()
endif()

set(qt_plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
foreach(plugin IN LISTS qt_plugins)
  if(NOT TARGET ${plugin})
    message(FATAL_ERROR "The Windows Qt has no ${plugin}: rebuild it with scripts/windows-qt")
  endif()
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION plugins/platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION plugins/styles)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/qt.conf DESTINATION .)

# Where the DLLs are: Qt's bin/ and the MinGW run-time's folders. Every other import is
# Windows' own.
include(${CMAKE_CURRENT_LIST_DIR}/mingw_runtime.cmake)
ostravane_mingw_runtime_dlls(runtime_dlls)
set(runtime_dll_dirs "")
foreach(dll IN LISTS runtime_dlls)
  get_filename_component(dir "${dll}" DIRECTORY)
  list(APPEND runtime_dll_dirs "${dir}")
endforeach()
list(REMOVE_DUPLICATES runtime_dll_dirs)
if(NOT CMAKE_OBJDUMP)
  message(FATAL_ERROR "Reading a Windows program's imports needs MinGW's objdump (CMAKE_OBJDUMP)")
endif()

install(CODE "
  set(ostravane_program \"$<TARGET_FILE:ostravane-editor>\")
  set(ostravane_plugins \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>;$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
  set(ostravane_dll_dirs \"$<TARGET_FILE_DIR:Qt6::Core>;${runtime_dll_dirs}\")
  set(ostravane_objdump \"${CMAKE_OBJDUMP}\")
  set(ostravane_strip \"${CMAKE_STRIP}\")
  set(ostravane_build_dir \"${PROJECT_BINARY_DIR}\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows_runtime.cmake)
