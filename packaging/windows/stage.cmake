# Lays out the folder the zip holds and the installer installs: the program and SDL2's DLL,
# stripped; the data in data\; the README and the licences as text with CR LF; and files.nsh,
# the installer's list of what it installs and its uninstaller removes.
#   cmake -DSTAGE=... -DPROGRAM=... -DSDL_DLL=... -DSTRIP=... -DSOURCE_DIR=... -DLICENSES=...
#         -P stage.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/data)

file(COPY ${PROGRAM} ${SDL_DLL} DESTINATION ${STAGE})
get_filename_component(program_name ${PROGRAM} NAME)
get_filename_component(dll_name ${SDL_DLL} NAME)
execute_process(COMMAND ${STRIP} --strip-all ${STAGE}/${program_name} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${STRIP} --strip-unneeded ${STAGE}/${dll_name} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB data_files ${SOURCE_DIR}/data/*.TXT ${SOURCE_DIR}/data/*.bmp)
list(SORT data_files)
file(COPY ${data_files} DESTINATION ${STAGE}/data)

function(write_with_crlf path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

file(READ ${SOURCE_DIR}/README.md readme)
write_with_crlf(${STAGE}/README.txt "${readme}")

file(READ ${SOURCE_DIR}/LICENSE licence)
foreach(part "SDL2 (SDL2.dll)|SDL2/LICENSE.txt" "libpng (linked into levorne.exe)|libpng/LICENSE"
             "zlib (linked into levorne.exe)|zlib/copyright")
  string(REPLACE "|" ";" part "${part}")
  list(GET part 0 title)
  list(GET part 1 file)
  file(READ ${LICENSES}/${file} text)
  string(APPEND licence "\n\n==== ${title} ====\n\n${text}")
endforeach()
write_with_crlf(${STAGE}/LICENSE.txt "${licence}")

# The installer's lists, so that the uninstaller removes what was installed and nothing else.
set(install "!macro LevorneInstallFiles\n  SetOutPath \"$INSTDIR\"\n")
set(remove "!macro LevorneRemoveFiles\n")
foreach(name ${program_name} ${dll_name} README.txt LICENSE.txt)
  string(APPEND install "  File \"${STAGE}/${name}\"\n")
  string(APPEND remove "  Delete \"$INSTDIR\\${name}\"\n")
endforeach()
string(APPEND install "  SetOutPath \"$INSTDIR\\data\"\n")
foreach(path ${data_files})
  get_filename_component(name ${path} NAME)
  string(APPEND install "  File \"${STAGE}/data/${name}\"\n")
  string(APPEND remove "  Delete \"$INSTDIR\\data\\${name}\"\n")
endforeach()
string(APPEND install "!macroend\n")
string(APPEND remove "  RMDir \"$INSTDIR\\data\"\n!macroend\n")
file(WRITE ${STAGE}/files.nsh "${install}${remove}")
