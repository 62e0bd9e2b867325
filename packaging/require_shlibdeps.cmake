# Read by cpack before it builds a package. Without dpkg-shlibdeps (package
# dpkg-dev) CPack only prints a note and builds a package whose dependencies
# lack the Qt libraries; stop instead. CPack's own search for `file`, which
# it needs alongside, fails with a less helpful message.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool IN ITEMS dpkg-shlibdeps file)
    find_program(PUNKT_TOOL_${tool} ${tool})
    if(NOT PUNKT_TOOL_${tool})
      message(FATAL_ERROR
        "${tool} is needed to find the package's dependencies: "
        "apt-get install dpkg-dev file")
    endif()
  endforeach()
endif()
