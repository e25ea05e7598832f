// The other menu: its service pages, the invite code, redeeming and the profile message.
"use strict";

module.exports = function menu(s) {
  const { refusal, replies } = s;

  // The other menu's service pages: "load/faq" (an empty body) answers the "faq" object of the
  // "etc_pages" fixture of replies.json (the page HTML, the page package key "dl" and
  // "announce_id"); "load/coindata" answers its paid "coin" and free "fcoin" gems;
  // "alliance/zep_api/bind_accounts" answers its "bind_result"; "tool/publishserialcode" answers
  // its "serial_code" and the transfer password stored so far ("" before the first), which
  // "load/savetransitionpassword" ({"serial_code", "password"}: strings, the issued code) stores.
  // Refusals (76 to 78 for a password) come from the stdin "result" command. Null for other paths.
  function etcPagesReply(entry, body, userId, servertime) {
    const pages = (replies && replies.etc_pages) || {};
    if (entry.api === "load/faq") return { body: { result_code: 1, servertime, faq: pages.faq || {} } };
    if (entry.api === "load/coindata") {
      return { body: Object.assign({ result_code: 1, servertime }, pages.coindata || {}) };
    }
    if (entry.api === "tool/publishserialcode") {
      return { body: { result_code: 1, servertime, serial_code: pages.serial_code || "", password: s.transferPassword } };
    }
    if (entry.api === "load/savetransitionpassword") {
      if (typeof body.password !== "string" || body.serial_code !== pages.serial_code) {
        return refusal(entry, 400, 0, "serial_code is not the issued code or password is not a string");
      }
      s.transferPassword = body.password;
      return { body: { result_code: 1, servertime } };
    }
    if (entry.api === "alliance/zep_api/bind_accounts") {
      return { body: { result_code: 1, servertime, bind_result: pages.bind_result === undefined ? 1 : pages.bind_result } };
    }
    return null;
  }

  // The other menu's requests. "campaign/publish_invite_code" answers the "invite" fixture of
  // replies.json (the code, the reward rows, three share texts); "campaign/redeem"
  // ({"serial_code": up to 16 characters}) answers the "redeem_codes" fixture's entry for the
  // code (a present, or a refusal code 60, 61, 80 or 89), else code 60. "update/edit_message/1"
  // and "update/edit_message" take {"message": up to 16 characters} (the word filter's 42 and 66
  // with a "checked" text come from the stdin "result" command); "firsttutorial/
  // update_first_pause_flg" takes {"pause": 1}. Null for other paths.
  function otherMenuReply(entry, body, userId, servertime) {
    const api = entry.api;
    const characters = (text) => Array.from(text).length;
    if (api === "campaign/publish_invite_code") {
      return { body: Object.assign({ result_code: 1, servertime }, (replies && replies.invite) || {}) };
    }
    if (api === "campaign/redeem") {
      const code = body.serial_code;
      if (typeof code !== "string" || code === "" || characters(code) > 16) {
        return refusal(entry, 400, 0, "serial_code is not a text of 1 to 16 characters");
      }
      const codes = (replies && replies.redeem_codes) || {};
      const known = Object.prototype.hasOwnProperty.call(codes, code) ? codes[code] : { result_code: 60 };
      return { body: Object.assign({ servertime }, known) };
    }
    if (api === "update/edit_message/1" || api === "update/edit_message") {
      if (typeof body.message !== "string" || characters(body.message) > 16) {
        return refusal(entry, 400, 0, "message is not a text of up to 16 characters");
      }
      return { body: { result_code: 1, servertime } };
    }
    return null;
  }

  return {
    "load/faq": etcPagesReply,
    "load/coindata": etcPagesReply,
    "tool/publishserialcode": etcPagesReply,
    "load/savetransitionpassword": etcPagesReply,
    "alliance/zep_api/bind_accounts": etcPagesReply,
    "campaign/publish_invite_code": otherMenuReply,
    "campaign/redeem": otherMenuReply,
    "update/edit_message": otherMenuReply,
  };
};
