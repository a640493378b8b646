# Lays out the folder the zip holds and the installer installs: the program, stripped; the
# data in data\; the player's guide (in French, as the game is) and the licences as text with
# CR LF; and files.nsh, the installer's list of what it installs and its uninstaller removes.
#   cmake -DSTAGE=... -DPROGRAM=... -DSTRIP=... -DSOURCE_DIR=... -DLICENSES=... -DVERSION=...
#         -P stage.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE}/data)

file(COPY ${PROGRAM} DESTINATION ${STAGE})
get_filename_component(program_name ${PROGRAM} NAME)
execute_process(COMMAND ${STRIP} --strip-all ${STAGE}/${program_name} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB data_files ${SOURCE_DIR}/data/*.TXT ${SOURCE_DIR}/data/*.bmp)
list(SORT data_files)
file(COPY ${data_files} DESTINATION ${STAGE}/data)

function(write_with_crlf path text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${path} "${text}")
endfunction()

file(READ ${SOURCE_DIR}/packaging/windows/LISEZMOI.txt guide)
string(CONFIGURE "${guide}" guide @ONLY)
write_with_crlf(${STAGE}/LISEZMOI.txt "${guide}")

file(READ ${SOURCE_DIR}/LICENSE licence)
foreach(part "SDL2 (linked into levorne.exe)|SDL2/LICENSE.txt"
             "libpng (linked into levorne.exe)|libpng/LICENSE"
             "zlib (linked into levorne.exe)|zlib/copyright"
             "winpthreads, mingw-w64's threads (linked into levorne.exe)|winpthreads/copyright")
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
foreach(name ${program_name} LISEZMOI.txt LICENSE.txt)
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
