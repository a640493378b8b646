# Rewrites MODULE (levorne.js) so that the same sources make the same file wherever and
# whenever they are built: emscripten's file packager writes the data file's absolute path
# (the builder's folder, readable by every visitor) and a random package_uuid into it. The data
# file is named beside the module instead, and the uuid is made from its content. The build
# runs it after each link; by hand:
#   cmake -DMODULE=build/web/levorne.js -P platform/browser/module_without_build_path.cmake
if(NOT MODULE OR NOT EXISTS "${MODULE}")
  message(FATAL_ERROR "usage: cmake -DMODULE=FILE.js -P module_without_build_path.cmake")
endif()
get_filename_component(folder "${MODULE}" DIRECTORY)
get_filename_component(folder "${folder}" REALPATH)
get_filename_component(data_name "${MODULE}" NAME_WE)
set(data "${folder}/${data_name}.data")
file(READ "${MODULE}" script)
set(original "${script}")

string(REPLACE "${folder}/" "" script "${script}")
if(EXISTS "${data}")
  file(SHA256 "${data}" hash)
  string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5"
         uuid "${hash}")
  string(REGEX REPLACE "\"package_uuid\":\"[^\"]*\"" "\"package_uuid\":\"${uuid}\"" script
         "${script}")
endif()

string(FIND "${script}" "${folder}" left)
if(NOT left EQUAL -1)
  message(FATAL_ERROR "${MODULE} still names its build folder ${folder}")
endif()
if(NOT script STREQUAL original)
  file(WRITE "${MODULE}" "${script}")
endif()
