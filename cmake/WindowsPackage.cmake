# The folder that runs on Windows as it is, and its installer (NSIS, through CPack).
