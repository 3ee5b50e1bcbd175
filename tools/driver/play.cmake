# play: the audio wrappers, with the AAC plug-in beside the driver.
if(TARGET kestrune_wrappers_audio)
  # The engine's C interface too: the driver is woken by syncs of its own.
  target_link_libraries(kestrune-driver PRIVATE kestrune_wrappers_audio kestrune_audio_engine)
  target_compile_definitions(kestrune-driver PRIVATE KESTRUNE_DRIVER_PLAY=1)
  if(TARGET bass_aac)
    add_dependencies(kestrune-driver bass_aac)
  endif()
endif()
