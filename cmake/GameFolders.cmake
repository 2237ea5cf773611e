# The game folders, lowest first: a folder may include its own headers and those of the
# folders before it, never one after it (docs/architecture.md, "Folders and what may include
# what"). The build, the include check and the format check all read this one list.
set(RC_GAME_FOLDERS level services objects weapon ads level_ui menu)
