# What ships beside the programs. The build tree has the same layout as an installed copy: bin/../share/inkpaw.

set(share_dir ${PROJECT_BINARY_DIR}/share/inkpaw)
file(MAKE_DIRECTORY ${share_dir})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${share_dir}/assets SYMBOLIC)
configure_file(${INKPAW_FONT} ${share_dir}/ COPYONLY)

install(DIRECTORY assets DESTINATION share/inkpaw
    FILES_MATCHING PATTERN *.json PATTERN *.svg PATTERN *.ogg PATTERN *.bytes)
install(FILES ${INKPAW_FONT} DESTINATION share/inkpaw)
install(FILES cmake/inkpaw.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME inkpaw.svg)
