// Game code lands here, one folder per subsystem.
