#pragma once

// The module's three entry points, shared by the module and its host. The host
// loads the library at run time, resolves these names and calls them in order
// on its user-interface thread: DBSync, Ex_F_ApuracaoContabil (any number of
// times), LibExit. Errors never cross these calls: the module shows them.

#ifdef __cplusplus
extern "C" {
#endif

// What the host hands to DBSync as its database handle: the name of its open Qt
// connection (UTF-8). The connection stays the host's; the module only borrows it.
struct HandleBancoHost {
    const char* nomeConexao;
};

// DBSync(ignored, database handle, ignored)
typedef void (*FuncaoDBSync)(void*, void*, void*);
// Ex_F_ApuracaoContabil(ignored, modal)
typedef void (*FuncaoEx_F_ApuracaoContabil)(void*, unsigned char);
// LibExit()
typedef void (*FuncaoLibExit)(void);

#ifdef __cplusplus
}
#endif
