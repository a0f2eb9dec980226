configure_file(${PROJECT_SOURCE_DIR}/data/settings.ini ${ASSETS}/settings.ini COPYONLY)
