# Build settings of the client: compiled into one generated header, overridable on the app's command line.
set(CASINO_SERVICE_DOMAIN "game.example.com" CACHE STRING "Domain name of the game service")
set(CASINO_GAME_SERVER_SCHEME "wss" CACHE STRING "Scheme of the game server's WebSocket address (ws or wss)")
set(CASINO_GAME_SERVER_PATH "/websocket" CACHE STRING "Path of the game server's WebSocket address")
set(CASINO_FORGOT_PASSWORD_PATH "/forgot-password" CACHE STRING "Path of the password recovery page")
set(CASINO_CHANNEL_CODE "ZORA_ANDROID" CACHE STRING "Distribution-channel code sent at sign-in")
set(CASINO_PUSH_APP_ID "00000000-0000-0000-0000-000000000000" CACHE STRING "Application id of the push service")
set(CASINO_EXTRA_COMMAND_CODES "" CACHE STRING "Extra command codes the server knows, as NAME=CODE;NAME=CODE")
set(CASINO_BOARD_TABLE_PASSWORD "" CACHE STRING "Table password the second Tiến Lên board sends when it enters a table itself")

set(CASINO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildSettings.h.in" "${CASINO_GENERATED_DIR}/casino/BuildSettings.h" @ONLY)
