# cmake -DSEED=<seed json> -DTEMPLATE=<SeedText.cpp.in> -DOUTPUT=<SeedText.cpp> -P EmbedSeed.cmake
file(READ ${SEED} HATCHERY_SEED_JSON)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
