#pragma once
// libcurl's interface, with the library opened on first use instead of linked: loading it and
// the libraries it pulls in (TLS, compression, name lookup, authentication) took most of the
// launch. Include this in place of <curl/curl.h>; the functions keep libcurl's names and,
// without the library, fail the way libcurl reports failures (an error code or a null handle).

#define curl_global_init game_curl_global_init
#define curl_easy_init game_curl_easy_init
#define curl_easy_cleanup game_curl_easy_cleanup
#define curl_easy_setopt game_curl_easy_setopt
#define curl_easy_getinfo game_curl_easy_getinfo
#define curl_easy_strerror game_curl_easy_strerror
#define curl_slist_append game_curl_slist_append
#define curl_slist_free_all game_curl_slist_free_all
#define curl_multi_init game_curl_multi_init
#define curl_multi_cleanup game_curl_multi_cleanup
#define curl_multi_add_handle game_curl_multi_add_handle
#define curl_multi_remove_handle game_curl_multi_remove_handle
#define curl_multi_perform game_curl_multi_perform
#define curl_multi_info_read game_curl_multi_info_read
#define curl_multi_poll game_curl_multi_poll
#define curl_multi_wakeup game_curl_multi_wakeup

#include <curl/curl.h>

// curl.h defines these two as function-like macros for compilers without its type checks.
#undef curl_easy_setopt
#undef curl_easy_getinfo
#define curl_easy_setopt game_curl_easy_setopt
#define curl_easy_getinfo game_curl_easy_getinfo
