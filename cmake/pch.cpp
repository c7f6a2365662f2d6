// Carries the precompiled header that every subsystem library reuses.
