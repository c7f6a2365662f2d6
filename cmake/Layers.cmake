# The subsystem layers of src/, bottom to top. A folder may include only its
# own layer and those below it, and each library links only to the layers
# below it; docs/architecture.md explains the order.
set(QUORVANE_LAYERS
  platform engine xml objects media gamedata scene gui game minigames
  features debug app launcher)
