// Holds the precompiled heavy headers that every test program reuses.
