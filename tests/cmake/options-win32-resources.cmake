# The settings dialog's tests under Wine make the dialog from its templates,
# so their program carries the dialog's resources as the saver does.
if(WIN32 AND TARGET test_options_win32)
  target_sources(test_options_win32 PRIVATE "${CMAKE_SOURCE_DIR}/src/options/win32/OptionsDialog.rc")
  target_include_directories(test_options_win32 PRIVATE "${CMAKE_SOURCE_DIR}/src")
endif()
