# The second program that saves into an embedded file, of the database check's test and of
# the start-up figures: made by whichever of the two folders comes first.
if(NOT TARGET second_program_saves)
  add_executable(second_program_saves ${CMAKE_CURRENT_LIST_DIR}/second_program_saves.cpp)
  target_link_libraries(second_program_saves PRIVATE shtatoria_data)
endif()
