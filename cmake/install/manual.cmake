# The user's manual, where the Help button looks for an installed program
# (<prefix>/share/doc/tavones-daro/, beside <prefix>/bin).
install(FILES "${CMAKE_SOURCE_DIR}/assets/manual/Tavones Daro.html"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tavones-daro")
