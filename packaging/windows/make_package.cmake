# Makes the Windows package from the built program, run as a script
# (cmake -P) by the windows_package target:
# 1. stages the program with every DLL it loads: those it imports, followed
#    import by import with objdump through the DLLs' own imports, and Qt's
#    windows platform plugin (the style is Fusion, part of Qt's widgets
#    DLL, so no style plugin is needed); all stripped;
# 2. the MSI from the staged folder with wixl;
# 3. the portable zip of the same folder.
# Variables: PROGRAM, PLATFORM_PLUGIN, DLL_DIRS, OBJDUMP, STRIP, WIXL,
# WIXL_HEAT, PRODUCT_WXS, ICON, STAGE (the folder, named as in the zip, in
# the folder of MSI and ZIP), MSI, ZIP.
cmake_minimum_required(VERSION 3.25)

# The stage afresh, and no package of an earlier version left beside.
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/platforms)
get_filename_component(package_dir ${MSI} DIRECTORY)
file(GLOB earlier ${package_dir}/*.msi ${package_dir}/*.zip)
if(earlier)
  file(REMOVE ${earlier})
endif()

# The DLLs a file imports, by the names it gives them.
function(imported_dlls file result)
  execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
  list(TRANSFORM lines REPLACE "^DLL Name: " "")
  set(${result} ${lines} PARENT_SCOPE)
endfunction()

# Each import found in the folders of Qt and the compiler is packaged and
# its own imports followed in turn; Windows names DLLs without regard to
# case, so the names are compared in lower case. What none of the folders
# has is Windows' own (KERNEL32.dll, USER32.dll ...).
set(resolved)
set(windows_own)
set(seen)
set(pending ${PROGRAM} ${PLATFORM_PLUGIN})
while(pending)
  list(POP_FRONT pending file)
  imported_dlls(${file} names)
  foreach(name ${names})
    string(TOLOWER ${name} key)
    if(key IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${key})
    set(found)
    foreach(dir ${DLL_DIRS})
      file(GLOB candidates ${dir}/*.dll)
      foreach(candidate ${candidates})
        get_filename_component(candidate_name ${candidate} NAME)
        string(TOLOWER ${candidate_name} candidate_key)
        if(candidate_key STREQUAL key)
          set(found ${candidate})
          break()
        endif()
      endforeach()
      if(found)
        break()
      endif()
    endforeach()
    if(found)
      list(APPEND resolved ${found})
      list(APPEND pending ${found})
    else()
      list(APPEND windows_own ${name})
    endif()
  endforeach()
endwhile()
list(SORT windows_own)
list(JOIN windows_own " " windows_own)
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
# wixl takes only paths relative to where it runs: the package folder, which
# holds the staged folder, and a copy of the icon.
get_filename_component(work ${MSI} DIRECTORY)
get_filename_component(stage_name ${STAGE} NAME)
file(COPY_FILE ${ICON} ${work}/punktspiegelung.ico)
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
  COMMAND ${WIXL} --arch x64 -D SourceDir=${stage_name} -D Win64=yes -o ${MSI} ${PRODUCT_WXS} ${work}/files.wxs
  WORKING_DIRECTORY ${work}
  COMMAND_ERROR_IS_FATAL ANY)

# The zip holds the folder itself, so that it unpacks as one.
file(REMOVE ${ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip ${stage_name}
  WORKING_DIRECTORY ${work}
  COMMAND_ERROR_IS_FATAL ANY)

list(LENGTH staged count)
file(SIZE ${MSI} msi_size)
file(SIZE ${ZIP} zip_size)
math(EXPR msi_kb "${msi_size} / 1024")
math(EXPR zip_kb "${zip_size} / 1024")
message(STATUS "Windows package: ${count} files; ${MSI} (${msi_kb} KiB), ${ZIP} (${zip_kb} KiB)")
