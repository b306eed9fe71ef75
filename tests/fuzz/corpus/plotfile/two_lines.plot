  +3xyz

