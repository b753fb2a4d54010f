// Two processes over loopback WebSocket: a server that answers every binary message with
// one of the same size, and a client that keeps IN_FLIGHT messages outstanding for SECONDS.
// Prints "<round trips per second> <CPU microseconds per round trip, both processes>".
'use strict';
const { fork } = require('child_process');
const WebSocket = require('ws');

const [role, inFlightArg, secondsArg, sizeArg] = process.argv.slice(2);

if (role === 'server') {
  const server = new WebSocket.Server({ host: '127.0.0.1', port: 0, perMessageDeflate: false });
  server.on('listening', () => process.send({ port: server.address().port }));
  server.on('connection', (socket) => {
    socket.on('message', (data) => socket.send(data, { binary: true }));
  });
  process.on('message', (m) => {
    if (m === 'cpu') process.send({ cpu: process.cpuUsage() });
    if (m === 'exit') process.exit(0);
  });
} else {
  const inFlight = Number(inFlightArg);
  const seconds = Number(secondsArg);
  const payload = Buffer.alloc(Number(sizeArg), 0xab);
  const child = fork(__filename, ['server']);
  child.once('message', ({ port }) => {
    const socket = new WebSocket(`ws://127.0.0.1:${port}/w`, { perMessageDeflate: false });
    let answered = 0;
    let start;
    let serverCpuStart;
    let clientCpuStart;
    let end;
    socket.on('open', () => {
      child.send('cpu');
      child.once('message', ({ cpu }) => {
        serverCpuStart = cpu;
        clientCpuStart = process.cpuUsage();
        start = process.hrtime.bigint();
        end = start + BigInt(Math.round(seconds * 1e9));
        for (let i = 0; i < inFlight; ++i) socket.send(payload);
      });
    });
    let done = false;
    socket.on('message', () => {
      if (done) return;
      ++answered;
      if (process.hrtime.bigint() < end) return socket.send(payload);
      done = true;
      const elapsed = Number(process.hrtime.bigint() - start) / 1e9;
      const count = answered;
      const clientCpu = process.cpuUsage(clientCpuStart);
      child.send('cpu');
      child.once('message', ({ cpu }) => {
        const serverCpu = cpu.user + cpu.system - serverCpuStart.user - serverCpuStart.system;
        const total = clientCpu.user + clientCpu.system + serverCpu;
        console.log(`${count / elapsed} ${total / count}`);
        child.send('exit');
        process.exit(0);
      });
    });
  });
}
