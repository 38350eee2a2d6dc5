# Site settings compiled into the program. Defaults keep the stored formats
# readable; a site overrides them with -D on the cmake command line.
set(VARDA_SCRAMBLER_KEY "" CACHE STRING "Key of the text scrambler (empty: the stored default)")
set(VARDA_SCRAMBLER_ADDEND "" CACHE STRING "Addend of the text scrambler's running key (empty: the stored default)")
set(VARDA_SCRAMBLER_MULTIPLIER "" CACHE STRING "Multiplier of the text scrambler's running key (empty: the stored default)")
