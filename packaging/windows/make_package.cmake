# Makes the Windows package from the built program, run as a script
# (cmake -P) by the windows_package target:
# 1. stages the program with every DLL it loads: those it imports, followed
#    import by import with objdump through the DLLs' own imports, and Qt's
#    windows platform plugin (the style is Fusion, part of Qt's widgets
#    DLL, so no style plugin is needed); all stripped;
# 2. the MSI from the staged folder with wixl;
# 3. the portable zip of the same folder.
# Variables: PROGRAM, PLATFORM_PLUGIN, DLL_DIRS, OBJDUMP, STRIP, WIXL,
# WIXL_HEAT, PRODUCT_WXS, STAGE (the folder, named as in the zip), MSI, ZIP.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/platforms)

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${PROGRAM}
  MODULES ${PLATFORM_PLUGIN}
  DIRECTORIES ${DLL_DIRS}
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR unresolved
  CONFLICTING_DEPENDENCIES_PREFIX conflicting)
if(conflicting_FILENAMES)
  message(FATAL_ERROR "DLLs found twice: ${conflicting_FILENAMES}")
endif()
# What is not in the folders of Qt and the compiler is Windows' own
# (KERNEL32.dll, USER32.dll, the api-ms-win-* sets ...).
list(JOIN unresolved " " windows_own)
message(STATUS "Windows' own DLLs, not packaged: ${windows_own}")

set(staged)
foreach(file ${PROGRAM} ${resolved})
  get_filename_component(name ${file} NAME)
  file(COPY_FILE ${file} ${STAGE}/${name})
  list(APPEND staged ${STAGE}/${name})
endforeach()
get_filename_component(name ${PLATFORM_PLUGIN} NAME)
file(COPY_FILE ${PLATFORM_PLUGIN} ${STAGE}/platforms/${name})
list(APPEND staged ${STAGE}/platforms/${name})
execute_process(COMMAND ${STRIP} --strip-unneeded ${staged} COMMAND_ERROR_IS_FATAL ANY)

# The installer: one component per file, then the product around them.
get_filename_component(work ${MSI} DIRECTORY)
file(GLOB_RECURSE files LIST_DIRECTORIES false ${STAGE}/*)
list(SORT files)
list(JOIN files "\n" file_list)
file(WRITE ${work}/files.txt "${file_list}\n")
execute_process(
  COMMAND ${WIXL_HEAT} -p ${STAGE}/ --var var.SourceDir --directory-ref INSTALLDIR
    --component-group LessonFiles --win64
  INPUT_FILE ${work}/files.txt
  OUTPUT_FILE ${work}/files.wxs
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${MSI})
execute_process(
  COMMAND ${WIXL} --arch x64 -D SourceDir=${STAGE} -D Win64=yes -o ${MSI} ${PRODUCT_WXS} ${work}/files.wxs
  COMMAND_ERROR_IS_FATAL ANY)

# The zip holds the folder itself, so that it unpacks as one.
file(REMOVE ${ZIP})
get_filename_component(stage_parent ${STAGE} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${stage_name}
  WORKING_DIRECTORY ${stage_parent}
  COMMAND_ERROR_IS_FATAL ANY)

list(LENGTH staged count)
file(SIZE ${MSI} msi_size)
file(SIZE ${ZIP} zip_size)
math(EXPR msi_kb "${msi_size} / 1024")
math(EXPR zip_kb "${zip_size} / 1024")
message(STATUS "Windows package: ${count} files; ${MSI} (${msi_kb} KiB), ${ZIP} (${zip_kb} KiB)")
