; The Windows installer, made by scripts/windows with Debian's makensis:
;   makensis -INPUTCHARSET UTF8 -DVERSION=… -DPROGRAM_DIR=… -DFILES=… -DREMOVALS=… -DICON=… -DOUTFILE=…
; It installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Ostravane Editor, adds a Start-menu entry and registers its
; uninstaller with the system's list of programs. /S runs it without a window.
; FILES holds a File line for each file of the program's folder, REMOVALS the Delete and
; RMDir lines that undo them: the uninstaller removes exactly what was installed, and
; never the user's kept work and settings, which live in %APPDATA%\ostravane-editor.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OstravaneEditor"
!define PROGRAM "ostravane-editor.exe"

Name "$(ProgramName)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Ostravane Editor"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Ostravane Editor ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Ostravane Editor"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Ostravane Editor ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Ostravane Editor developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Ostravane Editor developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${PROGRAM}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the user's language when it is one of these, else Chinese, as the
; program does.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

; The Start-menu entry's name, as the Linux menu entry's.
LangString ProgramName ${LANG_SIMPCHINESE} "Ostravane编辑器"
LangString ProgramName ${LANG_ENGLISH} "Ostravane Editor"
LangString ProgramComment ${LANG_SIMPCHINESE} "为 Minecraft 服务器的 Ostravane 物品插件编写物品配置"
LangString ProgramComment ${LANG_ENGLISH} "Write item definitions for the Ostravane item plugin of a Minecraft server"

Section "Install"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\$(ProgramName).lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0 \
    SW_SHOWNORMAL "" "$(ProgramComment)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(ProgramName)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ostravane Editor developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  !include "${REMOVALS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; Whichever language the entry was made in.
  Delete "$SMPROGRAMS\Ostravane编辑器.lnk"
  Delete "$SMPROGRAMS\Ostravane Editor.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
