# The founding papers (minutes, founder's decision, members lists, apport and
# deposit declarations, warrant) and their fragments, made at build time from
# their UTF-8 sources like the court-form declarations.
set(VK_FOUNDING_DIR "${CMAKE_CURRENT_SOURCE_DIR}/rtf/founding")
file(GLOB VK_FOUNDING_SOURCES CONFIGURE_DEPENDS "${VK_FOUNDING_DIR}/*.in" "${VK_FOUNDING_DIR}/*.tpl")
foreach(table founding fragments)
  file(STRINGS "${VK_FOUNDING_DIR}/${table}.tpl" sections REGEX "^\\[[^]=*][^]]*\\]$")
  set(outputs "")
  foreach(section ${sections})
    string(REGEX REPLACE "^\\[(.*)\\]$" "\\1" name "${section}")
    list(APPEND outputs "${CMAKE_CURRENT_BINARY_DIR}/vk/${name}")
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/vk"
    COMMAND vkrtftpl "${VK_FOUNDING_DIR}/${table}.tpl" "${CMAKE_CURRENT_BINARY_DIR}/vk"
    DEPENDS vkrtftpl ${VK_FOUNDING_SOURCES}
    VERBATIM)
  list(APPEND VK_RESOURCE_FILES ${outputs})
endforeach()
