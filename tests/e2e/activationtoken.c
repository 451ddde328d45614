/* A small Wayland client for the whole-program tests: asks the compositor for an xdg-activation token, as a
 * launching shell would, and prints it. Exit status 2 when the compositor does not offer xdg-activation-v1. */
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

/* The xdg_activation_v1 global bound during the registry roundtrip. main exits with status 2 while
   it is still null. */
static struct xdg_activation_v1* activation;
/* Holds the compositor's token. snprintf copies at most 511 characters and always ends the copy
   with a terminator. */
static char token[512];
/* Set only by tokenDone. The dispatch loop in main ends on it. */
static int done;

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    (void)data;
    (void)version;
    /* Matched by interface name and bound at version 1, whatever version the compositor
       advertises. */
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void globalRemove(void* data, struct wl_registry* registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {global, globalRemove};

static void tokenDone(void* data, struct xdg_activation_token_v1* object, const char* value)
{
    (void)data;
    (void)object;
    snprintf(token, sizeof token, "%s", value);
    done = 1;
}

static const struct xdg_activation_token_v1_listener tokenListener = {tokenDone};

int main(int argc, char* argv[])
{
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "activationtoken: cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    /* One roundtrip is enough: the compositor sends every global before it answers the sync, so
       global() has seen them all by the time this returns. */
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "activationtoken: the compositor does not offer xdg_activation_v1\n");
        return 2;
    }
    struct xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &tokenListener, NULL);
    /* An optional first argument becomes the app id the token is asked for. */
    if (argc > 1)
        xdg_activation_token_v1_set_app_id(request, argv[1]);
    xdg_activation_token_v1_commit(request);
    /* Each dispatch blocks until events arrive. The loop ends once the done event has filled
       token, or when the connection fails with -1, and then main exits with status 1. */
    while (!done && wl_display_dispatch(display) != -1) {
    }
    if (!done)
        return 1;
    printf("%s\n", token);
    xdg_activation_token_v1_destroy(request);
    wl_display_disconnect(display);
    return 0;
}
