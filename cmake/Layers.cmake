# The layers of src/, bottom to top. A file in one layer includes only its
# own layer and those below it, and a library links only to the layers
# below its own. This list is the one place that order is written down: the
# libraries are made from it (cmake/Subsystems.cmake) and the include check
# reads it (cmake/CheckLayers.cmake); docs/architecture.md explains it.
set(QUORVANE_LAYERS
  platform engine objects xml gamedata media scene gui game minigames
  features debug app launcher)
