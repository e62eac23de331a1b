list(APPEND KELVORA_CORE_SOURCES
  shell/Platform.cpp shell/ProfileSettings.cpp shell/IniFile.cpp shell/FieldScan.cpp
  shell/WindowPlacement.cpp shell/SharedObjects.cpp)
list(APPEND KELVORA_UI_SOURCES
  shell/Cp932.cpp shell/UiFonts.cpp shell/UiSeam.cpp shell/QtPlatform.cpp
  shell/ShellServices.cpp shell/AppIcons.cpp shell/CommandTable.cpp shell/KelvoraDoc.cpp
  shell/ChildFrame.cpp shell/DocTemplate.cpp shell/TextViewFactory.cpp shell/WindowPos.cpp
  shell/MainFrame.cpp shell/AboutDlg.cpp shell/KelvoraApp.cpp shell/TermSignal.cpp)
list(APPEND KELVORA_CORE_SOURCES shell/RawText.cpp shell/LineMatch.cpp shell/ChildPos.cpp
     shell/RecentFiles.cpp)
list(APPEND KELVORA_UI_SOURCES shell/RawTextCodec.cpp shell/TextFileIo.cpp shell/TextBuffer.cpp
     shell/TextDocument.cpp shell/KelvoraView.cpp shell/TextPrinting.cpp shell/FileCommands.cpp
     shell/ChildRestore.cpp)
