# Run at build time (cmake -P) after the windows' module is linked: writes the linker options
# (a response file) that make the program carry and export every symbol of its own that the
# module uses. The module is linked without the layers below it, so at load time those symbols
# must come from the program: a second copy would be a second instance of its shared objects.
#
#   -DNM=nm -DMODULE=pellum-windows.so -DARCHIVES="a.a;b.a" -DOUTPUT=imports.rsp
#
# For each symbol: --undefined, so that the program links the archive member that defines it
# even when it calls nothing of it itself, and --export-dynamic-symbol, so that the module finds
# it. Only the program's own symbols are listed: those of Qt and the system stay out of its
# symbol table. The module's unique symbols (the statics of inline functions) are exported too,
# so that both sides share the program's.
foreach(variable NM MODULE ARCHIVES OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "WindowsModuleImports.cmake: ${variable} is not set")
    endif()
endforeach()

function(symbols result)
    execute_process(COMMAND ${NM} ${ARGN} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" lines "${text}")
    set(names "")
    foreach(line IN LISTS lines)
        # Archive member headers ("File.cpp.o:") and blank lines separate the members.
        if(line STREQUAL "" OR line MATCHES ":$")
            continue()
        endif()
        string(REGEX REPLACE "^.* " "" line "${line}")
        list(APPEND names "${line}")
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${result} "${names}" PARENT_SCOPE)
endfunction()

symbols(needed -D --undefined-only --format=just-symbols ${MODULE})
execute_process(COMMAND ${NM} -D --defined-only ${MODULE} OUTPUT_VARIABLE text
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[0-9a-f]+ u [^\n]+" unique "${text}")
list(TRANSFORM unique REPLACE "^[0-9a-f]+ u " "")
list(APPEND needed ${unique})
list(REMOVE_DUPLICATES needed)
symbols(defined --defined-only --format=just-symbols ${ARCHIVES})

# Both lists are free of repeats, so a name that comes twice in the two together is in both.
set(all ${needed} ${defined})
list(SORT all)
set(options "")
set(previous "")
foreach(name IN LISTS all)
    if(name STREQUAL previous)
        string(APPEND options "--undefined=${name}\n--export-dynamic-symbol=${name}\n")
    endif()
    set(previous "${name}")
endforeach()
file(WRITE "${OUTPUT}.new" "${options}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
