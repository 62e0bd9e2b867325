# Where a Windows build finds the DLLs its programs load: Qt's own folder
# and the compiler's C++, GCC and thread runtimes. The tests under Wine put
# these folders on Windows' search path; the package copies from them the
# DLLs that the program imports.
get_target_property(punkt_qt_configurations Qt6::Core IMPORTED_CONFIGURATIONS)
list(GET punkt_qt_configurations 0 punkt_qt_configuration)
get_target_property(punkt_qt_core Qt6::Core IMPORTED_LOCATION_${punkt_qt_configuration})
get_filename_component(punkt_qt_bin ${punkt_qt_core} DIRECTORY)
set(PUNKT_WINDOWS_DLL_DIRS ${punkt_qt_bin})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE punkt_dll OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${punkt_dll}" OR NOT EXISTS "${punkt_dll}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${dll}")
  endif()
  get_filename_component(punkt_dll_dir ${punkt_dll} DIRECTORY)
  list(APPEND PUNKT_WINDOWS_DLL_DIRS ${punkt_dll_dir})
endforeach()
list(REMOVE_DUPLICATES PUNKT_WINDOWS_DLL_DIRS)
