# A level registered under a name the level table does not hold stops the build. The file is
# built only by this test, which passes on the registration's own message, so that any other
# compile error fails it. It takes the game's include folders, not the game, so building it
# builds nothing else.
add_library(misnamed_level OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/MisnamedLevel.cpp)
target_include_directories(misnamed_level PRIVATE
                           $<TARGET_PROPERTY:game,INTERFACE_INCLUDE_DIRECTORIES>)
add_test(NAME LevelTable.AMisnamedRegistrationDoesNotCompile
         COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target misnamed_level)
set_tests_properties(LevelTable.AMisnamedRegistrationDoesNotCompile PROPERTIES
  PASS_REGULAR_EXPRESSION
  "REGISTER_LEVEL: .Ini Asepp. is not a playable level.*REGISTER_LEVEL_TABLE: a row of kMisnamedRows is not a playable level")
