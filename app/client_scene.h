#pragma once

// Builds the menu scene "Client": the persistent client objects on the first load, the
// character placeholder and the start-up.
void BuildClientScene();
