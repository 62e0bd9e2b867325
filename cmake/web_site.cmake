# The lesson for the browser, included for the program's target when built
# with emscripten: the folder a web server serves, build/<dir>/site/ (target
# web_site). It holds the page and its script, Qt's loader, the program's
# script and wasm, precompressed copies for servers that send them, the
# icons, the web app manifest and the service worker that keeps every file
# for use offline. Nothing in it is fetched from elsewhere.

# The script reader's exceptions are caught (see the top-level file): the
# link comes after Qt's, which turns catching off.
target_link_libraries(punktspiegelung PRIVATE -fexceptions "-sDISABLE_EXCEPTION_CATCHING=0")

find_program(PUNKT_BROTLI brotli REQUIRED)
find_program(PUNKT_GZIP gzip REQUIRED)
# The target `name` writes the folder site_dir for `program`: the lesson's
# page around it, the program's script and wasm under the lesson's name,
# which the page loads. The benchmarks put a bare Qt window on the same page.
function(punkt_add_web_site name program site_dir)
  set(punkt_web_dir ${PROJECT_SOURCE_DIR}/packaging/web)
  file(GLOB punkt_web_sources CONFIGURE_DEPENDS ${punkt_web_dir}/*)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND}
      -DPROGRAM_DIR=$<TARGET_FILE_DIR:${program}>
      -DPROGRAM_NAME=$<TARGET_FILE_BASE_NAME:${program}>
      -DSERVED_NAME=punktspiegelung
      -DWEB_DIR=${punkt_web_dir}
      -DICON_DIR=${PROJECT_SOURCE_DIR}/packaging/icons
      -DSITE_DIR=${site_dir}
      -DVERSION=${PROJECT_VERSION}
      -DBROTLI=${PUNKT_BROTLI}
      -DGZIP=${PUNKT_GZIP}
      -P ${PROJECT_SOURCE_DIR}/cmake/make_web_site.cmake
    DEPENDS ${program} ${punkt_web_sources} ${PROJECT_SOURCE_DIR}/cmake/make_web_site.cmake
    COMMENT "Writing the web folder ${site_dir}"
    VERBATIM)
endfunction()

punkt_add_web_site(web_site punktspiegelung ${CMAKE_BINARY_DIR}/site)
