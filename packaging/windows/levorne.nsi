; The Windows installer: for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Le Vorne, with a Start-menu entry and an uninstaller that removes
; what it installed. Made by make windows:
;   makensis -DVERSION=1.0.0 -DVERSION_MAJOR=1 -DVERSION_MINOR=0 -DSTAGE=folder -DICON=levorne.ico
;            -DOUTFILE=setup.exe levorne.nsi
; STAGE is the folder packaging/windows/stage.cmake laid out, with its files.nsh.
;
; /S installs without a question; /D=FOLDER installs into FOLDER instead. NSIS reads /D= only
; as the last thing on the command line and unquoted, spaces and all:
;   levorne-1.0.0-win64-setup.exe /S /D=C:\Jeux\Le Vorne
; ("/D=C:\Jeux\Le Vorne" in quotes is not read, and the default folder is used). A copy of the
; game that is running is asked to be closed first, by the installer and the uninstaller; a
; silent one ends with error level 2 then, leaving everything as it was.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; The installed files are dated when they are installed: the build's times stay out of the
; installer, which the same files then make byte for byte.
SetDateSave off
RequestExecutionLevel user

!define PRODUCT "Le Vorne"
!define PUBLISHER "The Le Vorne developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\LeVorne"
; The game holds this mutex while it runs (process_setup_windows.cpp).
!define RUNNING_MUTEX "LeVorne.Running"
!include "FileFunc.nsh"
!include "${STAGE}/files.nsh"
; In French, as the game is.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\French.nlf"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1036 "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1036 "CompanyName" "${PUBLISHER}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Files in use cannot be replaced or removed: the player is asked to close the game, until it
; is closed or the player gives up (a silent run gives up at once).
!macro LevorneWaitForTheGameToClose
  game_running_check:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    StrCmp $0 0 game_closed
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Le Vorne est ouvert. Fermez le jeu, puis cliquez sur Réessayer." \
      /SD IDCANCEL IDRETRY game_running_check
    SetErrorLevel 2
    Abort
  game_closed:
!macroend

Function .onInit
  !insertmacro LevorneWaitForTheGameToClose
FunctionEnd

Function un.onInit
  !insertmacro LevorneWaitForTheGameToClose
FunctionEnd

Section
  SetShellVarContext current
  ; An earlier version's files that this one no longer has: SDL2 is now in levorne.exe, and
  ; the guide is LISEZMOI.txt.
  Delete "$INSTDIR\SDL2.dll"
  Delete "$INSTDIR\README.txt"
  !insertmacro LevorneInstallFiles
  ; The shortcut starts the game in its own folder.
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\levorne.exe" "" "$INSTDIR\levorne.exe" 0
  ; Windows's list of installed programs, for this user.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "VersionMajor" ${VERSION_MAJOR}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "VersionMinor" ${VERSION_MINOR}
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\levorne.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  !insertmacro LevorneRemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  ; Only when empty: a folder the player chose keeps what was there before.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
