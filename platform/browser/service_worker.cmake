# Writes WEB_DIR/sw.js from page/sw.js.in: the list of the files the page needs, all of the
# folder, and the build's name, made from their content, so that any change of any file makes
# a new service worker. The build runs it after the page or the module changed; by hand:
#   cmake -DWEB_DIR=build/web -P platform/browser/service_worker.cmake
if(NOT WEB_DIR OR NOT IS_DIRECTORY "${WEB_DIR}")
  message(FATAL_ERROR "usage: cmake -DWEB_DIR=FOLDER -P service_worker.cmake")
endif()
file(GLOB_RECURSE files RELATIVE "${WEB_DIR}" "${WEB_DIR}/*")
list(REMOVE_ITEM files sw.js index.html)
list(SORT files)
# The page is kept under the folder's own address, which serves it.
file(SHA256 "${WEB_DIR}/index.html" hash)
set(summary "index.html ${hash}\n")
set(LEVORNE_FILES "'./'")
foreach(file ${files})
  file(SHA256 "${WEB_DIR}/${file}" hash)
  string(APPEND summary "${file} ${hash}\n")
  string(APPEND LEVORNE_FILES ", '${file}'")
endforeach()
string(SHA256 build "${summary}")
string(SUBSTRING "${build}" 0 16 LEVORNE_BUILD)
configure_file("${CMAKE_CURRENT_LIST_DIR}/page/sw.js.in" "${WEB_DIR}/sw.js" @ONLY)
