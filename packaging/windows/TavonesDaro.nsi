; The Windows installer. Two installs, as Windows users know them:
; - for all users (needs administrator rights): the saver goes into the
;   system folder, where Screen Saver Settings lists it for everyone, the rest
;   into Program Files;
; - just for the current user (no administrator rights): all of it into
;   %LOCALAPPDATA%\Programs\Tavones Daro; Screen Saver Settings lists it only
;   while it is the active screen saver, so the installer offers to make it so
;   and the Start menu reaches its settings either way.
; The uninstaller removes all it installed and gives back the screen saver
; the user had before; the saver's own settings stay, as user data does.
;
; makensis -DVERSION=x.y.z -DSOURCE=<folder with the .scr, tavones-daro.exe and the manual>
;          -DICON=<the program's .ico> -DOUTFILE=<installer> TavonesDaro.nsi
;
; Command line: /S silent; /ALLUSERS or /CURRENTUSER (the default); /ACTIVE
; makes it the active screen saver; /D=<folder> (last) the program folder.

; A 64-bit installer: the saver is 64-bit, and a 64-bit installer writes the
; real system folder and registry, with no 32-bit redirection to undo.
Target amd64-unicode
!if ${NSIS_PTR_SIZE} <= 4
  !error "a 32-bit installer would put the saver into SysWOW64, where 64-bit Windows does not look"
!endif
SetCompressor /SOLID lzma

!define NAME "Tavones Daro"
!define PUBLISHER "Zandrel"
!define ABOUT_URL "https://zandrel.example/"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${NAME}"
!define DESKTOP_KEY "Control Panel\Desktop"
; ERROR_ELEVATION_REQUIRED: what an all-users install without the rights ends with.
!define EXIT_NEEDS_ADMIN 740

Name "${NAME}"
OutFile "${OUTFILE}"
BrandingText "${NAME} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "${NAME}"
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey FileDescription "${NAME} Setup"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey ProductVersion "${VERSION}"
VIAddVersionKey LegalCopyright "${PUBLISHER}"

; Administrators run it elevated (an all-users install needs it), other users
; as they are (they can install only for themselves). The install-mode page
; is shown only to those who have the choice. A fresh install is for the
; current user, as the installer always did; a new version goes where the
; last one went.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_INSTDIR "${NAME}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
!define MULTIUSER_INSTALLMODEPAGE_SHOWUSERNAME
!define MULTIUSER_INSTALLMODEPAGE_TEXT_TOP "Installed for all users, ${NAME} is listed in Screen Saver Settings for everyone who uses this computer.$\r$\n$\r$\nInstalled just for you, it is listed there only while it is your active screen saver; the Start menu reaches its settings either way."
; The uninstaller takes its mode from its own entry (un.onInit).
!define MULTIUSER_NOUNINSTALL
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

Var Saver        ; the installed .scr's full path
Var CommandLineDir
Var FinishText

!define MUI_WELCOMEPAGE_TEXT "Setup will install ${NAME} ${VERSION}, an artificial-life screen saver, on this computer.$\r$\n$\r$\n$(^ClickNext)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$FinishText"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Make ${NAME} the active screen saver"
!define MUI_FINISHPAGE_RUN_FUNCTION Activate
!define MUI_PAGE_CUSTOMFUNCTION_PRE FinishPre
!define MUI_PAGE_CUSTOMFUNCTION_SHOW FinishShow
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; /D= sets $INSTDIR before .onInit; each install mode sets its own default
; folder, which must not override the one asked for.
Function KeepCommandLineFolder
  ${If} $CommandLineDir != ""
    StrCpy $INSTDIR $CommandLineDir
  ${EndIf}
FunctionEnd

Function .onInit
  StrCpy $CommandLineDir $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/CURRENTUSER" $R1
  ${IfNot} ${Errors}
    Call MultiUser.InstallMode.CurrentUser
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    ${If} $MultiUser.Privileges == "Admin"
    ${OrIf} $MultiUser.Privileges == "Power"
      Call MultiUser.InstallMode.AllUsers
    ${Else}
      MessageBox MB_OK|MB_ICONSTOP "Installing ${NAME} for all users needs administrator rights." /SD IDOK
      SetErrorLevel ${EXIT_NEEDS_ADMIN}
      Quit
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "${SOURCE}\tavones-daro.exe"
  File "${SOURCE}\${NAME}.html"
  ${If} $MultiUser.InstallMode == "AllUsers"
    ; Screen Saver Settings lists the savers of the system folder; Help looks
    ; for the manual beside the saver.
    StrCpy $Saver "$SYSDIR\${NAME}.scr"
    CopyFiles /SILENT "$INSTDIR\${NAME}.html" "$SYSDIR"
  ${Else}
    StrCpy $Saver "$INSTDIR\${NAME}.scr"
  ${EndIf}
  ${GetParent} $Saver $0
  SetOutPath $0
  File "${SOURCE}\${NAME}.scr"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The Start menu of the install's users (SetShellVarContext, by the mode).
  CreateDirectory "$SMPROGRAMS\${NAME}"
  CreateShortcut "$SMPROGRAMS\${NAME}\${NAME} Settings.lnk" "$Saver" "/c" "$Saver" 0
  CreateShortcut "$SMPROGRAMS\${NAME}\${NAME} Manual.lnk" "$INSTDIR\${NAME}.html"

  ; SHCTX: HKLM for all users, HKCU for the current user.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$Saver"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${ABOUT_URL}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  ${If} $MultiUser.InstallMode == "AllUsers"
    ${GetSize} "$SYSDIR" "/M=${NAME}.* /S=0K /G=0" $1 $2 $3
    IntOp $0 $0 + $1
  ${EndIf}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Silent installs have nobody to ask: /ACTIVE says yes.
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ACTIVE" $R1
  ${IfNot} ${Errors}
    Call Activate
  ${EndIf}
SectionEnd

; True (error flag clear) when $0, a SCRNSAVE.EXE value, names the saver in
; $Saver: Screen Saver Settings may have written its short (8.3) form.
!macro IS_OUR_SAVER PREFIX
  Function ${PREFIX}IsOurSaver
    ClearErrors
    StrCmp $0 "" no
    StrCmp $0 $Saver yes
    GetFullPathName /SHORT $1 $Saver
    StrCmp $0 $1 yes
    GetFullPathName /SHORT $1 $0
    StrCmp $1 "" no
    StrCmp $1 $Saver yes
    GetFullPathName /SHORT $2 $Saver
    StrCmp $1 $2 yes
    no:
      SetErrors
    yes:
  FunctionEnd
!macroend
!insertmacro IS_OUR_SAVER ""
!insertmacro IS_OUR_SAVER "un."

; Makes this saver the user's active one. The screen saver it replaces is
; kept in the uninstall entry, once (a reinstall over the active saver keeps
; the first record), so that the uninstaller can give it back.
Function Activate
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  Call IsOurSaver
  ${If} ${Errors}
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "ReplacedScreenSaver" 1
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "PreviousScreenSaver"
    DeleteRegValue SHCTX "${UNINSTALL_KEY}" "PreviousScreenSaveActive"
    ClearErrors
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${IfNot} ${Errors}
      WriteRegStr SHCTX "${UNINSTALL_KEY}" "PreviousScreenSaver" $0
    ${EndIf}
    ClearErrors
    ReadRegStr $0 HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
    ${IfNot} ${Errors}
      WriteRegStr SHCTX "${UNINSTALL_KEY}" "PreviousScreenSaveActive" $0
    ${EndIf}
  ${EndIf}
  WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" "$Saver"
  WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" "1"
  ; The running session takes the switch now, not at the next logon
  ; (SPI_SETSCREENSAVEACTIVE, SPIF_SENDCHANGE).
  System::Call 'user32::SystemParametersInfoW(i 17, i 1, p 0, i 2)'
FunctionEnd

Function FinishPre
  ${If} $MultiUser.InstallMode == "AllUsers"
    StrCpy $FinishText "${NAME} is installed for everyone who uses this computer: Screen Saver Settings lists it, and the Start menu has its settings and manual."
  ${Else}
    StrCpy $FinishText "${NAME} is installed for you. Screen Saver Settings lists it only while it is your active screen saver; the Start menu has its settings and manual either way."
  ${EndIf}
FunctionEnd

; /ACTIVE has done it already: no need to offer it.
Function FinishShow
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  Call IsOurSaver
  ${IfNot} ${Errors}
    SendMessage $mui.FinishPage.Run ${BM_SETCHECK} ${BST_UNCHECKED} 0
    ShowWindow $mui.FinishPage.Run ${SW_HIDE}
  ${EndIf}
FunctionEnd

; The uninstaller finds its install by the uninstall entry that names its
; folder: an all-users one is under HKLM.
Function un.onInit
  SetShellVarContext current
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
    ${AndIf} $1 != "Power"
      MessageBox MB_OK|MB_ICONSTOP "${NAME} is installed for all users: uninstalling it needs administrator rights." /SD IDOK
      SetErrorLevel ${EXIT_NEEDS_ADMIN}
      Quit
    ${EndIf}
    SetShellVarContext all
    StrCpy $Saver "$SYSDIR\${NAME}.scr"
  ${Else}
    StrCpy $Saver "$INSTDIR\${NAME}.scr"
  ${EndIf}
FunctionEnd

Section "Uninstall"
  ; The active screen saver changes only while it is this one: then the one
  ; it replaced comes back, as it was (or none, if the user chose this one).
  ReadRegStr $0 HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
  Call un.IsOurSaver
  ${IfNot} ${Errors}
    ReadRegDWORD $3 SHCTX "${UNINSTALL_KEY}" "ReplacedScreenSaver"
    ClearErrors
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "PreviousScreenSaver"
    ${If} ${Errors}
    ${OrIf} $3 != 1
      DeleteRegValue HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE"
    ${Else}
      WriteRegStr HKCU "${DESKTOP_KEY}" "SCRNSAVE.EXE" $0
    ${EndIf}
    ${If} $3 == 1
      ClearErrors
      ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "PreviousScreenSaveActive"
      ${If} ${Errors}
        DeleteRegValue HKCU "${DESKTOP_KEY}" "ScreenSaveActive"
        StrCpy $0 0
      ${Else}
        WriteRegStr HKCU "${DESKTOP_KEY}" "ScreenSaveActive" $0
      ${EndIf}
      ${If} $0 != 1
        System::Call 'user32::SystemParametersInfoW(i 17, i 0, p 0, i 2)'
      ${EndIf}
    ${EndIf}
  ${EndIf}

  Delete "$SMPROGRAMS\${NAME}\${NAME} Settings.lnk"
  Delete "$SMPROGRAMS\${NAME}\${NAME} Manual.lnk"
  RMDir "$SMPROGRAMS\${NAME}"

  ; A saver that is running cannot be deleted: it goes at the next restart.
  Delete /REBOOTOK $Saver
  ${If} $Saver == "$SYSDIR\${NAME}.scr"
    Delete "$SYSDIR\${NAME}.html"
  ${EndIf}
  Delete "$INSTDIR\tavones-daro.exe"
  Delete "$INSTDIR\${NAME}.html"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
