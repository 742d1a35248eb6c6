#!/usr/bin/python3
"""Local update servers for the tests: HTTPS (http.server over TLS) or FTP with TLS required
(pyftpdlib's TLS_FTPHandler), or plain FTP to be refused; or an HTTP proxy that tunnels CONNECT
requests to 127.0.0.1 and refuses every other request (each request's first line is logged). Listens on 127.0.0.1 only, on a port the
system picks; also opens a "silent" port that accepts connections and never answers.

Makes its own certificate with openssl in --cert-dir (cert.pem, key.pem) when none is there.
Prints one line "READY <port> <silent port>" when listening, writes one line per request to --log,
and exits when its standard input closes (the test that started it has ended).

HTTPS paths: /<file> serves --root/<file>; a first folder picks a misbehaviour for the rest of the path:
  truncated/      announces the whole length, sends half, closes
  stall/          announces the whole length, sends 10 bytes, then nothing
  nolength/       sends the body without Content-Length, ends by closing
  redirect-http/  302 to the same file over http://
  redirect-https/ 302 to the same file over https://
  redirect-loop/  302 to itself, without end
  nodate/         no Last-Modified header
The first three serve "*.sig" files whole, so the archive beside them is what misbehaves.

FTP: --listing sorted|reversed lists a folder in that name order (else the file system's order);
each --mlsd-line is sent first in every MLSD listing, as a hostile server would.
"""
import argparse
import email.utils
import logging
import os
import socket
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse

MODES = ("truncated", "stall", "nolength", "redirect-http", "redirect-https", "redirect-loop", "nodate")


def make_certificate(folder):
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    if not (os.path.exists(cert) and os.path.exists(key)):
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


def silent_port():
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    held = []

    def accept():
        while True:
            conn, _ = listener.accept()
            held.append(conn)

    threading.Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def exit_with_parent():
    def watch():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        finally:
            os._exit(0)

    threading.Thread(target=watch, daemon=True).start()


class Log:
    def __init__(self, path):
        self.lock = threading.Lock()
        self.path = path
        open(path, "a").close()

    def write(self, line):
        with self.lock, open(self.path, "a") as out:
            out.write(line + "\n")


def run_https(args, cert, key, log, quiet_port):
    from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

    root = os.path.realpath(args.root)

    class Handler(BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *_):
            pass

        def do_HEAD(self):
            self.answer(body=False)

        def do_GET(self):
            self.answer(body=True)

        def answer(self, body):
            log.write(f"{self.command} {self.path}")
            path = self.path.split("?", 1)[0]
            parts = [urllib.parse.unquote(p) for p in path.split("/") if p]
            mode = parts[0] if parts and parts[0] in MODES else ""
            rest = parts[1:] if mode else parts
            if mode and rest and rest[-1].endswith(".sig") and not mode.startswith("redirect"):
                mode = ""  # a signature beside a misbehaving archive comes whole
            host = f"127.0.0.1:{self.server.server_address[1]}"
            if mode == "redirect-http":
                return self.redirect("http://" + host + "/" + "/".join(rest))
            if mode == "redirect-https":
                return self.redirect("https://" + host + "/" + "/".join(rest))
            if mode == "redirect-loop":
                return self.redirect("https://" + host + path)
            file = os.path.realpath(os.path.join(root, *rest)) if rest else root
            if not file.startswith(root + os.sep) or not os.path.isfile(file):
                return self.simple(404, b"not found\n", body)
            with open(file, "rb") as f:
                data = f.read()
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            if mode != "nodate":
                self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(file), usegmt=True))
            if mode == "nolength":
                self.send_header("Connection", "close")
                self.end_headers()
                if body:
                    self.wfile.write(data)
                self.close_connection = True
                return
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            if not body:
                return
            if mode == "truncated":
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                self.close_connection = True
            elif mode == "stall":
                self.wfile.write(data[:10])
                self.wfile.flush()
                time.sleep(3600)
            else:
                self.wfile.write(data)

        def redirect(self, where):
            self.send_response(302)
            self.send_header("Location", where)
            self.send_header("Content-Length", "0")
            self.end_headers()

        def simple(self, code, text, body):
            self.send_response(code)
            self.send_header("Content-Length", str(len(text)))
            self.end_headers()
            if body:
                self.wfile.write(text)

    class Server(ThreadingHTTPServer):
        daemon_threads = True

        def handle_error(self, request, client_address):
            pass  # a client that gave up (a cancel, a timeout) is part of the tests

    server = Server(("127.0.0.1", 0), Handler)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    # The handshake runs in each request's thread, so one slow client cannot hold up the others.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    print(f"READY {server.server_address[1]} {quiet_port}", flush=True)
    server.serve_forever()


def run_ftp(args, cert, key, log, quiet_port):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
    from pyftpdlib.filesystems import AbstractedFS
    from pyftpdlib.servers import FTPServer

    class Listing(AbstractedFS):
        def listdir(self, path):
            names = super().listdir(path)
            if args.listing:
                names = sorted(names, reverse=args.listing == "reversed")
            return names

        def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
            for line in args.mlsd_line:
                yield (line + "\r\n").encode("utf8")
            yield from super().format_mlsx(basedir, listing, perms, facts, ignore_err)

    logging.basicConfig(filename=log.path, level=logging.INFO, format="%(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")
    if args.kind == "ftps":
        class DataHandler(TLS_DTPHandler):
            # The client starts TLS on the data channel as soon as it connects, before it sends the
            # transfer command; the library would close a channel that speaks that early.
            def readable(self):
                return True if self._ssl_accepting else super().readable()

        class Handler(TLS_FTPHandler):
            dtp_handler = DataHandler
        Handler.certfile = cert
        Handler.keyfile = key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    else:
        class Handler(FTPHandler):
            pass
    Handler.authorizer = authorizer
    Handler.abstracted_fs = Listing
    Handler.banner = "test server ready"
    Handler.auth_failed_timeout = 0.1  # the library waits 3 s before it refuses a password
    if args.no_mlsd:
        Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k != "MLSD"}
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(f"READY {server.socket.getsockname()[1]} {quiet_port}", flush=True)
    server.serve_forever()


def run_proxy(log, quiet_port):
    import socketserver

    def relay(source, target):
        try:
            while True:
                data = source.recv(65536)
                if not data:
                    break
                target.sendall(data)
        except OSError:
            pass
        finally:
            for end in (source, target):
                try:
                    end.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass

    class Handler(socketserver.BaseRequestHandler):
        def handle(self):
            head = b""
            while b"\r\n\r\n" not in head and len(head) < 65536:
                data = self.request.recv(4096)
                if not data:
                    return
                head += data
            first = head.split(b"\r\n", 1)[0].decode("latin-1")
            log.write(first)
            words = first.split()
            if len(words) < 2 or words[0] != "CONNECT" or not words[1].startswith("127.0.0.1:"):
                self.request.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n")
                return
            try:
                upstream = socket.create_connection(("127.0.0.1", int(words[1].split(":", 1)[1])))
            except (OSError, ValueError):
                self.request.sendall(b"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n")
                return
            self.request.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
            rest = head.split(b"\r\n\r\n", 1)[1]
            if rest:
                upstream.sendall(rest)
            back = threading.Thread(target=relay, args=(upstream, self.request), daemon=True)
            back.start()
            relay(self.request, upstream)
            back.join()
            upstream.close()

    class Server(socketserver.ThreadingTCPServer):
        daemon_threads = True
        allow_reuse_address = True

    server = Server(("127.0.0.1", 0), Handler)
    print(f"READY {server.server_address[1]} {quiet_port}", flush=True)
    server.serve_forever()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kind", choices=("https", "ftps", "ftp", "proxy"), required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert-dir", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--user", default="tester")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--no-mlsd", action="store_true")
    parser.add_argument("--listing", choices=("sorted", "reversed"))
    parser.add_argument("--mlsd-line", action="append", default=[])
    args = parser.parse_args()
    exit_with_parent()
    cert, key = make_certificate(args.cert_dir)
    log = Log(args.log)
    quiet = silent_port()
    if args.kind == "proxy":
        run_proxy(log, quiet)
    elif args.kind == "https":
        run_https(args, cert, key, log, quiet)
    else:
        run_ftp(args, cert, key, log, quiet)


if __name__ == "__main__":
    main()
