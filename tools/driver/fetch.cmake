# fetch: the HTTP wrapper.
if(TARGET kestrune_wrappers_transfer)
  target_link_libraries(kestrune-driver PRIVATE kestrune_wrappers_transfer)
  target_compile_definitions(kestrune-driver PRIVATE KESTRUNE_DRIVER_FETCH=1)
endif()
