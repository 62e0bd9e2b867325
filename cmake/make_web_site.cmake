# Writes the web lesson's folder (cmake -P; see web_site.cmake): the files
# copied, the service worker told their names and a version made of their
# contents, so that a changed lesson replaces the kept one, and the
# precompressed copies made beside the files a server sends compressed.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
file(COPY ${WEB_DIR}/index.html ${WEB_DIR}/page.js ${WEB_DIR}/manifest.webmanifest DESTINATION ${SITE_DIR})
file(COPY ${PROGRAM_DIR}/qtloader.js DESTINATION ${SITE_DIR})
foreach(kind js wasm)
  file(COPY_FILE ${PROGRAM_DIR}/${PROGRAM_NAME}.${kind} ${SITE_DIR}/${SERVED_NAME}.${kind})
endforeach()
file(COPY ${ICON_DIR}/punktspiegelung.svg DESTINATION ${SITE_DIR})
foreach(size 32 128 256)
  file(COPY_FILE ${ICON_DIR}/${size}x${size}/punktspiegelung.png ${SITE_DIR}/icon-${size}.png)
endforeach()

file(GLOB kept RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(SORT kept)
set(hashes "")
set(names "")
foreach(name IN LISTS kept)
  file(SHA256 ${SITE_DIR}/${name} hash)
  string(APPEND hashes "${name} ${hash}\n")
  string(APPEND names "  \"${name}\",\n")
endforeach()
string(SHA256 contents "${hashes}")
string(SUBSTRING "${contents}" 0 16 contents)
# "./" is the page itself, as the browser asks for the folder.
set(FILES "  \"./\",\n${names}")
set(CACHE_NAME "punktspiegelung-${VERSION}-${contents}")
configure_file(${WEB_DIR}/service-worker.js.in ${SITE_DIR}/service-worker.js @ONLY)

file(GLOB compressible ${SITE_DIR}/*.html ${SITE_DIR}/*.js ${SITE_DIR}/*.wasm ${SITE_DIR}/*.svg
  ${SITE_DIR}/*.webmanifest)
foreach(path IN LISTS compressible)
  execute_process(COMMAND ${BROTLI} --best --keep --force ${path} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} --best --keep --force --no-name ${path} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
