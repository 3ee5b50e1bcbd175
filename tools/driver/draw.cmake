# draw: the drawing wrapper, with a font embedded in the driver.
if(TARGET kestrune_wrappers_drawing)
  set(driver_font /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf)
  set(driver_embedded ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  configure_file(${driver_font} ${driver_embedded}/fonts/LiberationSans-Regular.ttf COPYONLY)
  kestrune_embed_files(kestrune-driver BASE ${driver_embedded}
    FILES fonts/LiberationSans-Regular.ttf)
  target_link_libraries(kestrune-driver PRIVATE kestrune_wrappers_drawing)
  target_compile_definitions(kestrune-driver PRIVATE KESTRUNE_DRIVER_DRAW=1)
endif()
