// The local game server's test helper lives with the request layer's tests; the scene
// framework's end-to-end test starts it too.
#include "Classes/data/LocalGameServer.cpp"
