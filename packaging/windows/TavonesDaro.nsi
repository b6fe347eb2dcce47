; The Windows installer: installs the screen saver and its manual for the
; current user (no administrator rights), offers to make it the active
; screen saver, and removes all it installed when uninstalled (the saver's
; settings stay, as user data does).
; makensis -DVERSION=x.y.z -DSOURCE=<folder with the .scr and the manual> -DOUTFILE=<installer>

; A 64-bit installer: the saver is 64-bit, and a 64-bit Windows needs nothing more.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define NAME "Tavones Daro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; /ACTIVE on the command line makes it the active screen saver without asking
; (silent installs have nobody to ask).
!include "FileFunc.nsh"

Section "Install"
  SetOutPath "$INSTDIR"
  File "${SOURCE}\${NAME}.scr"
  File "${SOURCE}\${NAME}.html"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${NAME}.scr"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/ACTIVE" $1
  IfErrors 0 activate
  IfSilent done
  MessageBox MB_YESNO|MB_ICONQUESTION "Make ${NAME} the active screen saver?" IDNO done
  activate:
    WriteRegStr HKCU "Control Panel\Desktop" "SCRNSAVE.EXE" "$INSTDIR\${NAME}.scr"
    WriteRegStr HKCU "Control Panel\Desktop" "ScreenSaveActive" "1"
  done:
SectionEnd

Section "Uninstall"
  ; The active screen saver goes only when it is this one.
  ReadRegStr $0 HKCU "Control Panel\Desktop" "SCRNSAVE.EXE"
  StrCmp $0 "$INSTDIR\${NAME}.scr" 0 +2
    DeleteRegValue HKCU "Control Panel\Desktop" "SCRNSAVE.EXE"
  Delete "$INSTDIR\${NAME}.scr"
  Delete "$INSTDIR\${NAME}.html"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
