# xml: the XML wrapper, reading from a file or, through the HTTP wrapper, a URL.
if(TARGET kestrune_wrappers_xml AND TARGET kestrune_wrappers_transfer)
  target_link_libraries(kestrune-driver PRIVATE kestrune_wrappers_xml kestrune_wrappers_transfer)
  target_compile_definitions(kestrune-driver PRIVATE KESTRUNE_DRIVER_XML=1)
endif()
