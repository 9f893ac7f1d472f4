# vx_add_resources(target script [extra dependencies...])
#
# Compiles a resource script with vxrc at build time and links the result into `target` as
# the program's own resources: a generated source defines vx_module_resources and
# vx_module_resources_size, which the platform's moduleResources() finds. Files the script
# includes or names (the id header, icon pictures) are tracked through vxrc's depfile.
#
# The generated source goes into an object library of this directory, so that the function
# works on targets defined anywhere; its objects are linked whole, never dropped from an
# archive, which the platform's weak references would otherwise allow.
function(vx_add_resources target script)
  get_filename_component(name ${script} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(res ${dir}/${name}.res)
  set(cpp ${dir}/${name}_res.cpp)
  set(dep ${dir}/${name}.d)
  add_custom_command(
    OUTPUT ${res} ${cpp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND vxrc -o ${res} --embed ${cpp} --depfile ${dep} ${script}
    DEPENDS vxrc ${script} ${ARGN}
    DEPFILE ${dep}
    COMMENT "Compiling resources ${name}.res for ${target}"
    VERBATIM)
  add_library(${target}_resources OBJECT ${cpp})
  target_link_libraries(${target} PRIVATE ${target}_resources)
endfunction()
